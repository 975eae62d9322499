/*
 * Keeps the English and Chinese catalogues in one static state and looks a key up in Chinese when
 * that is shown, then in English, and at last returns the key itself. Load fills the state through
 * Read and Set, and Get and Has call it when nothing has been set yet. Use settles the language at
 * the moment of the call, so SetChineseDrawable has to come before it to affect what is shown.
 */
#include "data/Texts.h"

#include <set>

#include "data/ConfigError.h"
#include "platform/core/Log.h"
#include "platform/storage/TextAssets.h"

namespace tw {
namespace {

struct Catalogues {
    TextCatalogue english, chinese;
    bool loaded = false;  // a program that never loads them (a test) reads them on first use
    bool chineseShown = false;
    bool chineseDrawable = true;
    std::set<std::string, std::less<>> unknownKeys;  // logged once each
};

// A function-local static is built on the first call, so the state exists whenever it is first
// asked for, even while other static objects are being built.
Catalogues& State() {
    static Catalogues state;
    return state;
}

TextCatalogue Read(std::string_view language) {
    LoadedCatalogue loaded = TextCatalogue::Load(Texts::FileOf(language));
    if (loaded.catalogue) return std::move(*loaded.catalogue);
    if (loaded.fault)
        Log::Error(std::string(loaded.fault->what()) + "; the catalogue is not used");
    else
        Log::Error(TextAssets::Root() + "/" + loaded.file + ": no such catalogue; its texts show in English");
    // The empty catalogue still carries its file name, which Get puts into its log line. Every
    // lookup in it fails, so a missing Chinese catalogue falls through to English.
    return TextCatalogue::Parse("", loaded.file);
}

// The pattern with {N} replaced by the N-th value; a {N} with no value stays as it is.
template <class Values>
std::string Filled(const std::string& pattern, const Values& values) {
    std::string text;
    text.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const int n = TextCatalogue::PlaceholderAt(pattern, i);
        if (n >= 0 && static_cast<std::size_t>(n) < values.size()) {
            // The inserted value is not scanned again, so a value that itself holds "{0}" shows as
            // it is. "{0}/{1}" with 3 and 5 gives "3/5".
            text += *(values.begin() + n);
            // Together with the loop's own step this passes the three characters of {N}.
            i += 2;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace

std::string Texts::FileOf(std::string_view language) { return "Texts/" + std::string(language) + ".txt"; }

void Texts::Load() { Set(Read(kEnglish), Read(kChinese)); }

void Texts::Set(TextCatalogue english, TextCatalogue chinese) {
    Catalogues& state = State();
    state.english = std::move(english);
    state.chinese = std::move(chinese);
    // Keys missing from the old catalogues may be in the new ones, and those still missing are
    // logged again. References that Get returned before this call are no longer valid after it.
    state.unknownKeys.clear();
    state.loaded = true;
}

std::string_view Texts::ShownFor(std::string_view language) {
    return language == kChinese && State().chineseDrawable ? kChinese : kEnglish;
}

void Texts::SetChineseDrawable(bool drawable) { State().chineseDrawable = drawable; }

void Texts::Use(std::string_view language) { State().chineseShown = ShownFor(language) == kChinese; }

std::string_view Texts::Shown() { return State().chineseShown ? kChinese : kEnglish; }

const std::string& Texts::Get(std::string_view key) {
    if (!State().loaded) Load();
    Catalogues& state = State();
    if (state.chineseShown)
        if (const std::string* text = state.chinese.Find(key)) return *text;
    if (const std::string* text = state.english.Find(key)) return *text;
    auto known = state.unknownKeys.find(key);
    if (known == state.unknownKeys.end()) {
        // The set also owns the returned string: the reference stays good after the caller's view
        // is gone, until Set clears the keys.
        known = state.unknownKeys.emplace(key).first;
        Log::Error("no text for the key " + *known + " in " + state.english.file());
    }
    return *known;
}

bool Texts::Has(std::string_view key) {
    if (!State().loaded) Load();
    return State().english.Find(key) != nullptr;
}

std::string Texts::Format(std::string_view key, std::initializer_list<std::string_view> values) {
    return Filled(Get(key), values);
}

std::string Texts::Format(std::string_view key, const std::vector<std::string>& values) { return Filled(Get(key), values); }

}  // namespace tw
