#pragma once
// The special members of Boxed<T>, for the one source file that instantiates it.
#include "model/boxed.h"

namespace velkona {

template <class T>
Boxed<T>::Boxed() : p_(new T()) {}

template <class T>
Boxed<T>::Boxed(const Boxed& other) : p_(new T(*other.p_)) {}

// The moved-from box keeps a value of its own: a box is never null.
template <class T>
Boxed<T>::Boxed(Boxed&& other) : p_(new T(std::move(*other.p_))) {}

template <class T>
Boxed<T>& Boxed<T>::operator=(const Boxed& other) {
    if (this != &other) *p_ = *other.p_;
    return *this;
}

template <class T>
Boxed<T>& Boxed<T>::operator=(Boxed&& other) {
    if (this != &other) *p_ = std::move(*other.p_);
    return *this;
}

template <class T>
Boxed<T>::~Boxed() {
    delete p_;
}

}  // namespace velkona
