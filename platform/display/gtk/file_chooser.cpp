/*
 * Asks the user for one file to open through a modal GTK dialog. runFileChooser builds the dialog,
 * adds the filters and the starting place, then blocks in gtk_dialog_run until the user answers.
 * The path must be read before the dialog is destroyed, and the result is empty unless a file was
 * accepted.
 */
#include "platform/display/gtk/file_chooser.h"

#include "platform/display/gtk/file_filter_patterns.h"
#include "platform/display/gtk/valid_utf8.h"

namespace display::gtk {

namespace {

void addFilters(GtkFileChooser* chooser, const FileChooserRequest& request) {
    GtkFileFilter* initial = nullptr;
    const std::size_t initialIndex = initialFilterIndex(request.initialFilter, request.filters.size());
    for (std::size_t i = 0; i < request.filters.size(); ++i) {
        const FileFilter& f = request.filters[i];
        GtkFileFilter* filter = gtk_file_filter_new();
        gtk_file_filter_set_name(filter, validUtf8(f.name).c_str());
        for (const std::string& pattern : splitFilterPatterns(f.patterns))
            gtk_file_filter_add_pattern(filter, caseInsensitiveGlob(validUtf8(pattern)).c_str());
        gtk_file_chooser_add_filter(chooser, filter);  // the chooser takes it
        // Only borrowed, for selecting it after the loop; with no filters it stays null and
        // nothing is selected.
        if (i == initialIndex) initial = filter;
    }
    if (initial) gtk_file_chooser_set_filter(chooser, initial);
}

void startAt(GtkFileChooser* chooser, const std::string& path) {
    // c_str() would end at an embedded zero and name another path. A path that does not exist is
    // ignored too, leaving the chooser at its default.
    if (path.empty() || path.find('\0') != std::string::npos) return;
    if (g_file_test(path.c_str(), G_FILE_TEST_IS_DIR))
        gtk_file_chooser_set_current_folder(chooser, path.c_str());
    else if (g_file_test(path.c_str(), G_FILE_TEST_EXISTS))
        gtk_file_chooser_set_filename(chooser, path.c_str());
}

}  // namespace

std::optional<std::string> runFileChooser(GtkWindow* parent, const FileChooserRequest& request) {
    // GTK's own translations of its button labels.
    GtkWidget* dialog = gtk_file_chooser_dialog_new(
        validUtf8(request.title).c_str(), parent, GTK_FILE_CHOOSER_ACTION_OPEN,
        g_dgettext("gtk30", "_Cancel"), GTK_RESPONSE_CANCEL, g_dgettext("gtk30", "_Open"),
        GTK_RESPONSE_ACCEPT, nullptr);
    gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
    gtk_file_chooser_set_local_only(chooser, TRUE);
    addFilters(chooser, request);
    startAt(chooser, request.initialPath);

    std::optional<std::string> chosen;
    if (gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT) {
        // The string is ours to free, and may be null even after an accept.
        if (gchar* name = gtk_file_chooser_get_filename(chooser)) {
            chosen = std::string(name);
            g_free(name);
        }
    }
    // gtk_dialog_run leaves the dialog alive, so it is destroyed here whatever the answer was.
    gtk_widget_destroy(dialog);
    return chosen;
}

}  // namespace display::gtk
