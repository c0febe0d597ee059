/*
 * Keeps laid-out texts and font metrics per thread, so that repeated drawing and measuring skip
 * the shaping. A request is turned into a string key; a hit returns the kept layout, and a miss
 * builds one on the measuring context and stores it with its pixel extents. Both caches own their
 * pango objects, so callers borrow the results and must not release them. A later lookup can evict
 * an entry, which ends the life of what was returned for it.
 */
#include "platform/win32/text_layout_cache.h"

#include <list>
#include <unordered_map>
#include <utility>

namespace win32::detail {
namespace {

// Enough for every caption of every window at once, with room for what an edit
// box measures while the director types.
constexpr std::size_t KeptLayouts = 512;
// Reaching this limit drops all the metrics at once, whereas layouts are evicted one by one.
constexpr std::size_t KeptMetrics = 64;

// The text comes last because it may contain the separator itself; the numbers before it cannot.
// An unwrapped, left-aligned "OK" without a mnemonic adds -1, -1, 0 and OK to the font's key.
std::string requestKey(const TextLayoutRequest& request) {
    std::string key = request.font->layoutKey;
    key += '\x1f';
    key += std::to_string(request.underlineAt);
    key += '\x1f';
    key += std::to_string(request.wrapWidth);
    key += '\x1f';
    key += std::to_string(int(request.alignment));
    key += '\x1f';
    key += request.text;
    return key;
}

// Returns a new reference that the caller owns. Pango copies the font description, so the font
// object keeps its own.
PangoLayout* makeLayout(const TextLayoutRequest& request) {
    const GdiObject& font = *request.font;
    PangoLayout* layout = pango_cairo_create_layout(measuringContext());
    pango_layout_set_font_description(layout, font.description);
    PangoAttrList* attrs = pango_attr_list_new();
    // Attributes without a set range cover the whole text. The language tag makes pango prefer
    // Chinese glyph forms for characters shared with Japanese.
    if (font.chinese) pango_attr_list_insert(attrs, pango_attr_language_new(pango_language_from_string("zh-cn")));
    if (font.logFont.lfUnderline) pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (font.logFont.lfStrikeOut) pango_attr_list_insert(attrs, pango_attr_strikethrough_new(TRUE));
    const std::string& text = request.text;
    if (request.underlineAt >= 0 && std::size_t(request.underlineAt) < text.size()) {
        PangoAttribute* a = pango_attr_underline_new(PANGO_UNDERLINE_SINGLE);
        a->start_index = guint(request.underlineAt);
        // Covers one whole UTF-8 character: a three-byte character at index 4 is underlined from 4
        // up to 7.
        a->end_index = guint(g_utf8_next_char(text.data() + request.underlineAt) - text.data());
        pango_attr_list_insert(attrs, a);
    }
    pango_layout_set_attributes(layout, attrs);
    pango_attr_list_unref(attrs);
    pango_layout_set_text(layout, text.data(), int(text.size()));
    if (request.wrapWidth >= 0) {
        pango_layout_set_width(layout, request.wrapWidth * PANGO_SCALE);
        // Lines break between words, and inside a word only when it does not fit on a line by
        // itself.
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    pango_layout_set_alignment(layout, request.alignment);
    return layout;
}

// A least-recently-used cache: the list holds the entries in order of use and the map points at
// its nodes. Copying is disabled because two copies would release the same layouts twice.
class LayoutCache {
public:
    LayoutCache() = default;
    LayoutCache(const LayoutCache&) = delete;
    LayoutCache& operator=(const LayoutCache&) = delete;
    ~LayoutCache() { forget(); }

    const LaidOutText& find(const TextLayoutRequest& request) {
        std::string key = requestKey(request);
        if (auto it = index_.find(key); it != index_.end()) {
            // Splicing relinks the node without moving it, so the iterator in the map stays valid.
            order_.splice(order_.begin(), order_, it->second);
            return it->second->second;
        }
        if (order_.size() >= KeptLayouts) {
            g_object_unref(order_.back().second.layout);
            // The key lives in the node, so the map entry goes before the node does.
            index_.erase(order_.back().first);
            order_.pop_back();
        }
        LaidOutText made;
        made.layout = makeLayout(request);
        pango_layout_get_pixel_extents(made.layout, &made.ink, &made.logical);
        ++made_;
        order_.emplace_front(key, made);
        index_.emplace(std::move(key), order_.begin());
        return order_.front().second;
    }

    void forget() {
        for (auto& entry : order_) g_object_unref(entry.second.layout);
        order_.clear();
        index_.clear();
    }

    // Counts misses over the thread's life; forget does not reset it.
    std::size_t made() const { return made_; }

private:
    using Entry = std::pair<std::string, LaidOutText>;
    std::list<Entry> order_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
    std::size_t made_ = 0;
};

// One cache for each thread, so no lock is needed.
LayoutCache& layouts() {
    thread_local LayoutCache cache;
    return cache;
}

class MetricsCache {
public:
    MetricsCache() = default;
    MetricsCache(const MetricsCache&) = delete;
    MetricsCache& operator=(const MetricsCache&) = delete;
    ~MetricsCache() { forget(); }

    PangoFontMetrics* find(const GdiObject& font) {
        const std::string& key = font.layoutKey;
        if (auto it = kept_.find(key); it != kept_.end()) return it->second;
        // This releases every metrics object returned earlier on this thread, so callers should
        // use theirs at once.
        if (kept_.size() >= KeptMetrics) forget();
        PangoContext* context = pango_cairo_create_context(measuringContext());
        PangoLanguage* language = font.chinese ? pango_language_from_string("zh-cn") : nullptr;
        PangoFontMetrics* metrics = pango_context_get_metrics(context, font.description, language);
        g_object_unref(context);
        kept_.emplace(key, metrics);
        return metrics;
    }

    void forget() {
        for (auto& [key, metrics] : kept_) pango_font_metrics_unref(metrics);
        kept_.clear();
    }

private:
    std::unordered_map<std::string, PangoFontMetrics*> kept_;
};

MetricsCache& metrics() {
    thread_local MetricsCache cache;
    return cache;
}

}  // namespace

// Underline and strikeout are not part of a pango description, so they are appended as flags: a
// Chinese underlined font ends in "|zh|u|".
std::string layoutKeyOf(const GdiObject& font) {
    char* described = font.description ? pango_font_description_to_string(font.description) : nullptr;
    std::string key = std::string(described ? described : "") + (font.chinese ? "|zh" : "|") +
                      (font.logFont.lfUnderline ? "|u" : "|") + (font.logFont.lfStrikeOut ? "|s" : "|");
    g_free(described);
    return key;
}

cairo_t* measuringContext() {
    thread_local cairo_t* cr = [] {
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
        cairo_t* c = cairo_create(s);
        // The context holds its own reference to the surface.
        cairo_surface_destroy(s);
        return c;
    }();
    return cr;
}

const LaidOutText& laidOutText(const TextLayoutRequest& request) { return layouts().find(request); }

PangoFontMetrics* fontMetrics(const GdiObject& font) { return metrics().find(font); }

std::size_t textLayoutsMade() { return layouts().made(); }

// Affects the calling thread's caches only.
void forgetTextLayouts() {
    layouts().forget();
    metrics().forget();
}

}  // namespace win32::detail
