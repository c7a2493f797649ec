#pragma once
// A value held in its own allocation: copied deeply, never null. It lets a record hold a
// large part whose type is only declared, so that the record's header does not pull in the
// part's headers: the special members are defined once, in the part's own source file
// (include model/boxed_impl.h there and instantiate `template class Boxed<Part>;`).
#include <utility>

namespace velkona {

template <class T>
class Boxed {
public:
    Boxed();
    Boxed(const Boxed& other);
    Boxed(Boxed&& other);
    Boxed& operator=(const Boxed& other);
    Boxed& operator=(Boxed&& other);
    ~Boxed();

    T* operator->() { return p_; }
    const T* operator->() const { return p_; }
    T& operator*() { return *p_; }
    const T& operator*() const { return *p_; }

private:
    T* p_;
};

}  // namespace velkona
