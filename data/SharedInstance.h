#pragma once
// The one shared instance of a table or record, made on first use. Tests and
// the save-file reader replace it; everyone else only reads it.

#include <memory>

namespace tw {

template <class T>
class SharedInstance {
public:
    static T& Instance() {
        auto& slot = Slot();
        if (!slot) slot = std::make_unique<T>();
        return *slot;
    }
    // References taken from the old instance dangle afterwards.
    static void ReplaceInstance(std::unique_ptr<T> next) { Slot() = std::move(next); }
    static void ResetInstance() { Slot().reset(); }

private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> slot;
        return slot;
    }
};

}  // namespace tw
