#pragma once
// Every text the player reads, from the catalogue of the language shown:
// assets/Texts/English.txt and assets/Texts/Chinese.txt, one key a text.
// A key the shown catalogue lacks shows the English text; a key neither has
// shows itself, so the gap is seen (and logged once).
//
// The catalogues are read once at start-up from the shipped assets (or on
// first use, from the assets root of the time); the
// language shown is "Chinese" or "English", as the "currentLang"
// preference spells it (any other language shows English).

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "data/TextCatalogue.h"

namespace tw {

class Texts {
public:
    static constexpr std::string_view kEnglish = "English";
    static constexpr std::string_view kChinese = "Chinese";
    // Where the catalogue of a language lies under the assets root.
    static std::string FileOf(std::string_view language);

    // Reads both catalogues from the assets; a catalogue that is missing or
    // cannot be read is logged with its file and line, and left empty.
    static void Load();
    // Sets the catalogues outright (tests).
    static void Set(TextCatalogue english, TextCatalogue chinese);

    // The language shown for a preference's value: Chinese for "Chinese" (while it can be drawn), else English.
    static std::string_view ShownFor(std::string_view language);
    // Without a font for it, Chinese is not offered: boxes in place of every character help no one.
    static void SetChineseDrawable(bool drawable);
    static void Use(std::string_view language);
    static std::string_view Shown();

    static const std::string& Get(std::string_view key);
    // Whether the English catalogue (so every language) has the key.
    static bool Has(std::string_view key);
    // The text with {0}, {1}, ... replaced by the values given.
    static std::string Format(std::string_view key, std::initializer_list<std::string_view> values);
    static std::string Format(std::string_view key, const std::vector<std::string>& values);
};

}  // namespace tw
