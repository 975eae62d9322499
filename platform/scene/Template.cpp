/*
 * Keeps scene recipes in one table, created on first use; registering a name again replaces its
 * recipe.
 */
#include "platform/scene/Template.h"

#include <map>

namespace tw {

namespace {
std::map<std::string, SceneRecipe, std::less<>>& SceneTable() {
    static std::map<std::string, SceneRecipe, std::less<>> table;
    return table;
}
}  // namespace

void Recipes::AddScene(const std::string& name, SceneRecipe recipe) {
    SceneTable().insert_or_assign(name, std::move(recipe));
}

const SceneRecipe* Recipes::FindScene(std::string_view name) {
    const auto& table = SceneTable();
    // std::less<> lets find take the string_view without building a string.
    const auto it = table.find(name);
    return it == table.end() ? nullptr : &it->second;
}

}  // namespace tw
