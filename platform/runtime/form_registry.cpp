/*
 * Keeps one shared, constant description per form name in a map. Registering a name again swaps
 * the pointer in the map, while holders of the earlier one keep their description unchanged.
 */
#include "platform/runtime/form_registry.h"

#include <map>
#include <string>

namespace runtime {
namespace {

std::map<std::string, std::shared_ptr<const FormDesc>, std::less<>>& registry() {
    static std::map<std::string, std::shared_ptr<const FormDesc>, std::less<>> forms;
    return forms;
}

}  // namespace

void registerForm(FormDesc form) {
    // Copied first, because the move on the next line empties the form.
    std::string name = form.name;
    registry()[name] = std::make_shared<const FormDesc>(std::move(form));
}

const FormDesc* findForm(std::string_view name) {
    // The temporary shared pointer ends here, so the result relies on the map's own reference:
    // keep it no longer than until the name is registered again, or hold sharedForm's result.
    return detail::sharedForm(name).get();
}

namespace detail {

std::shared_ptr<const FormDesc> sharedForm(std::string_view name) {
    auto it = registry().find(name);
    return it == registry().end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<const FormDesc>> registeredForms() {
    std::vector<std::shared_ptr<const FormDesc>> all;
    // Comes out sorted by name, not in order of registration.
    for (const auto& [name, form] : registry()) all.push_back(form);
    return all;
}

}  // namespace detail
}  // namespace runtime
