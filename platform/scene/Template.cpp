#include "platform/scene/Template.h"

#include <map>

namespace tw {

namespace {
std::map<std::string, Template, std::less<>>& TemplateTable() {
    static std::map<std::string, Template, std::less<>> table;
    return table;
}
std::map<std::string, SceneRecipe, std::less<>>& SceneTable() {
    static std::map<std::string, SceneRecipe, std::less<>> table;
    return table;
}
}  // namespace

void Recipes::AddTemplate(const std::string& name, TemplateRecipe recipe) {
    TemplateTable().insert_or_assign(name, Template(name, std::move(recipe)));
}

void Recipes::AddScene(const std::string& name, SceneRecipe recipe) {
    SceneTable().insert_or_assign(name, std::move(recipe));
}

const Template& Recipes::FindTemplate(std::string_view name) {
    static const Template none;
    const auto& table = TemplateTable();
    const auto it = table.find(name);
    return it == table.end() ? none : it->second;
}

const SceneRecipe* Recipes::FindScene(std::string_view name) {
    const auto& table = SceneTable();
    const auto it = table.find(name);
    return it == table.end() ? nullptr : &it->second;
}

}  // namespace tw
