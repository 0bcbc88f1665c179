// Every scene object and component is an Object: it owns a life token that weak
// references (Ref<T>) watch. When the object is really freed (at the end of the
// frame it was destroyed in) the token goes dead and every Ref answers "gone".
//
//   Ref<Lamp> lamp = someLamp;   // cheap to copy
//   if (lamp) lamp->Blink();     // a dead lamp is skipped, never dereferenced
#pragma once

#include <memory>
#include <vector>

namespace fs {

class Object;

struct LifeToken {
    Object* object;
};

class Object {
public:
    Object() : token_(std::make_shared<LifeToken>(LifeToken{this})) {}
    // A copy is a new object with its own life; it never shares the original's token.
    Object(const Object&) : Object() {}
    // Assigning copies nothing (each keeps its own life), so assigning to itself is harmless.
    Object& operator=(const Object&) { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Object() { token_->object = nullptr; }

    const std::shared_ptr<LifeToken>& lifeToken() const { return token_; }

private:
    std::shared_ptr<LifeToken> token_;
};

namespace detail {
class RefBase;
// While a template tree is copied, every Ref copied along with it is recorded here,
// so that references inside the template can be pointed at the copy afterwards.
struct CloneRecorder {
    std::vector<RefBase*> refs;
    static CloneRecorder*& Active();
};

class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Object* o) : token_(o ? o->lifeToken() : nullptr) {}
    RefBase(const RefBase& o) : token_(o.token_) { Record(); }
    // A shared_ptr assigned to itself stays as it was.
    RefBase& operator=(const RefBase& o) { // NOLINT(bugprone-unhandled-self-assignment)
        token_ = o.token_;
        return *this;
    }
    RefBase(RefBase&&) noexcept = default;
    RefBase& operator=(RefBase&&) noexcept = default;

    Object* Raw() const { return token_ ? token_->object : nullptr; }
    void Retarget(const Object* o) { token_ = o ? o->lifeToken() : nullptr; }
    // True for a reference that was set once, even if its target has gone since.
    bool WasSet() const { return token_ != nullptr; }

private:
    void Record() {
        if (auto* r = CloneRecorder::Active()) r->refs.push_back(this);
    }
    std::shared_ptr<LifeToken> token_;
};
} // namespace detail

template <class T> class Ref : public detail::RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : RefBase(p) {}
    Ref(T& p) : RefBase(&p) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& o)
        : RefBase(static_cast<T*>(o.get())) {}

    T* get() const {
        Object* o = Raw();
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return Raw() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
};

} // namespace fs
