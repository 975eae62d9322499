#pragma once
// The static `Instance` convention: a component takes the slot only while it
// is empty, so the first one wins, and gives it back when it goes.

namespace tw {

template <class T>
class InstanceSlot {
public:
    T* get() const { return current_; }
    T* operator->() const { return current_; }
    explicit operator bool() const { return current_ != nullptr; }

    bool Claim(T* candidate) {
        if (current_) return current_ == candidate;
        current_ = candidate;
        return true;
    }
    void Release(const T* leaving) {
        if (current_ == leaving) current_ = nullptr;
    }

private:
    T* current_ = nullptr;
};

}  // namespace tw
