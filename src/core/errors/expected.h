#pragma once
// A value or the reason there is none: what a core operation that can fail
// returns. The small subset of C++23's std::expected this code needs.

#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

template <class E>
struct CUnexpected {
    E error;
};

// Marks a value as the failure of a CExpected: `return unexpected(reason);`.
template <class E>
CUnexpected<std::decay_t<E>> unexpected(E&& error) {
    return {std::forward<E>(error)};
}

template <class T, class E>
class CExpected {
public:
    template <class U = T, std::enable_if_t<std::is_constructible_v<T, U&&>, int> = 0>
    CExpected(U&& value) : m_v(std::in_place_index<0>, std::forward<U>(value)) {}
    template <class G>
    CExpected(CUnexpected<G> u) : m_v(std::in_place_index<1>, std::move(u.error)) {}

    bool has_value() const { return m_v.index() == 0; }
    explicit operator bool() const { return has_value(); }
    T& value() { return std::get<0>(m_v); }
    const T& value() const { return std::get<0>(m_v); }
    T& operator*() { return value(); }
    const T& operator*() const { return value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    E& error() { return std::get<1>(m_v); }
    const E& error() const { return std::get<1>(m_v); }
    template <class U>
    T value_or(U&& other) const {
        return has_value() ? value() : static_cast<T>(std::forward<U>(other));
    }

private:
    std::variant<T, E> m_v;
};

template <class E>
class CExpected<void, E> {
public:
    CExpected() = default;
    template <class G>
    CExpected(CUnexpected<G> u) : m_error(std::move(u.error)) {}

    bool has_value() const { return !m_error.has_value(); }
    explicit operator bool() const { return has_value(); }
    E& error() { return *m_error; }
    const E& error() const { return *m_error; }

private:
    std::optional<E> m_error;
};
