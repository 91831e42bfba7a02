#pragma once

#include <memory>
#include <type_traits>

namespace engine {

/// Shared by a live object or component and every handle to it; cleared the moment it is destroyed.
struct Liveness {
  bool alive = true;
};

/// A weak reference that reads as null once its target is destroyed. Every reference kept past the
/// current call (fields, static instances, lists) is one of these.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : ptr_(target) {
    if (target) life_ = target->liveness();
  }
  template <class U>
  requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : ptr_(other.ptr_), life_(other.life_) {}

  T* get() const {
    if (!ptr_) return nullptr;
    auto life = life_.lock();
    return life && life->alive ? ptr_ : nullptr;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  void reset() { *this = Handle(); }

  /// Same target, alive or not.
  bool Is(const T* target) const { return ptr_ == target; }
  template <class U>
  bool operator==(const Handle<U>& o) const {
    return static_cast<const void*>(get()) == static_cast<const void*>(o.get());
  }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  template <class U>
  friend class Handle;
  T* ptr_ = nullptr;
  std::weak_ptr<Liveness> life_;
};

}  // namespace engine
