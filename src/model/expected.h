// A result or the reason there is none, as C++23's std::expected offers.
#pragma once

#include <utility>
#include <variant>

namespace lumvar {

template <typename T, typename E>
class Expected {
  public:
    Expected(T value) : v_(std::in_place_index<0>, std::move(value)) {}  // NOLINT: implicit
    Expected(E error) : v_(std::in_place_index<1>, std::move(error)) {}  // NOLINT: implicit

    bool hasValue() const { return v_.index() == 0; }
    explicit operator bool() const { return hasValue(); }
    T& value() { return std::get<0>(v_); }
    const T& value() const { return std::get<0>(v_); }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    const E& error() const { return std::get<1>(v_); }

  private:
    std::variant<T, E> v_;
};

}  // namespace lumvar
