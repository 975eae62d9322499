#pragma once
// Templates and scenes are named recipes. A copy of a template is one run of
// its recipe on a fresh root object; a scene recipe builds the scene's root
// objects. Content registers its scenes once at start-up; templates are held
// by the fields that use them.

#include <functional>
#include <string>
#include <string_view>

namespace tw {

class SceneObject;
class World;

using TemplateRecipe = std::function<void(SceneObject& root)>;
using SceneRecipe = std::function<void(World& world)>;

// A named recipe; a field that the rules call "a template" holds one of these.
class Template {
public:
    Template() = default;
    Template(std::string name, TemplateRecipe recipe) : name_(std::move(name)), recipe_(std::move(recipe)) {}

    const std::string& name() const { return name_; }
    bool IsSet() const { return static_cast<bool>(recipe_); }
    void Build(SceneObject& root) const { recipe_(root); }

private:
    std::string name_;
    TemplateRecipe recipe_;
};

class Recipes {
public:
    static void AddScene(const std::string& name, SceneRecipe recipe);
    static const SceneRecipe* FindScene(std::string_view name);
};

}  // namespace tw
