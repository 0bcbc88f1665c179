// Multicast events of comparable callbacks.
//
//   Event<Door*> OnOpened;
//   OnOpened.Add(Delegate<Door*>::Bind<&Alarm::Door_OnOpened>(this));
//   OnOpened.Remove(Delegate<Door*>::Bind<&Alarm::Door_OnOpened>(this));
//   OnOpened.Raise(door);
//
// Add appends; Remove takes away the last equal callback (same target, same member);
// Raise calls a snapshot of the list in subscription order, so callbacks may subscribe
// or unsubscribe while it runs. A callback whose target object has been freed is
// skipped and dropped: an event never calls into a dead object.
#pragma once

#include "engine/Object.h"

#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

namespace fs {

namespace detail {
template <auto M> struct MethodTag { static inline const char id = 0; };
template <class T> const std::shared_ptr<LifeToken>* TokenOf(T* target) {
    if constexpr (std::is_base_of_v<Object, T>)
        return target ? &target->lifeToken() : nullptr;
    else
        return nullptr;
}
} // namespace detail

template <class... Args> class Delegate {
public:
    // A member function of an object.
    template <auto Method, class T> static Delegate Bind(T* target) {
        Delegate d;
        d.target_ = target;
        d.method_ = &detail::MethodTag<Method>::id;
        if (auto* tok = detail::TokenOf(target)) d.life_ = *tok;
        d.invoke_ = [](void* t, Args... args) { (static_cast<T*>(t)->*Method)(args...); };
        return d;
    }
    // A free or static function.
    template <auto Function> static Delegate Bind() {
        Delegate d;
        d.method_ = &detail::MethodTag<Function>::id;
        d.invoke_ = [](void*, Args... args) { Function(args...); };
        return d;
    }

    bool operator==(const Delegate& o) const {
        return target_ == o.target_ && method_ == o.method_;
    }
    // A delegate bound to an engine object is dead once that object is freed.
    bool Alive() const { return !life_ || life_->object != nullptr; }
    void operator()(Args... args) const { invoke_(target_, args...); }

private:
    void* target_ = nullptr;
    const void* method_ = nullptr;
    std::shared_ptr<LifeToken> life_;
    void (*invoke_)(void*, Args...) = nullptr;

    template <class... A> friend class Event;
};

template <class... Args> class Event {
public:
    using Handler = Delegate<Args...>;

    Event() = default;
    // Copies of a behaviour (template instances) start with no subscribers.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }

    void Add(const Handler& h) { handlers_.push_back(h); }
    void Remove(const Handler& h) {
        for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
            if (*it == h) {
                handlers_.erase(std::next(it).base());
                return;
            }
        }
    }
    void operator+=(const Handler& h) { Add(h); }
    void operator-=(const Handler& h) { Remove(h); }

    void Raise(Args... args) {
        if (handlers_.empty()) return;
        Prune();
        const std::vector<Handler> snapshot = handlers_;
        for (const Handler& h : snapshot)
            if (h.Alive()) h(args...);
    }
    std::size_t Count() const { return handlers_.size(); }
    void Clear() { handlers_.clear(); }

private:
    void Prune() {
        std::erase_if(handlers_, [](const Handler& h) { return !h.Alive(); });
    }
    std::vector<Handler> handlers_;
};

} // namespace fs
