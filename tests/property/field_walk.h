#pragma once
// Walks every leaf value of a record (numbers, flags, texts), through nested records, arrays,
// lists and value boxes, without naming a field: a field added to a record is walked as soon
// as it exists. The records of the Model are plain aggregates; their fields are reached by a
// structured binding of the counted number of fields (bind_fields.inc is written by CMake).
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace velkona::testing {

namespace walk_detail {

// Converts to any field type: counts how many initialisers an aggregate takes.
struct AnyField {
    template <class U>
    operator U() const;
};

template <class T, std::size_t... I>
constexpr bool TakesInitialisers(std::index_sequence<I...>) {
    return requires { T{(void(I), AnyField{})...}; };
}

// The number of fields of an aggregate (binary search on the number of initialisers).
template <class T, std::size_t Lo = 0, std::size_t Hi = 255>
constexpr std::size_t FieldCount() {
    if constexpr (Lo == Hi) {
        return Lo;
    } else {
        constexpr std::size_t Mid = (Lo + Hi + 1) / 2;
        if constexpr (TakesInitialisers<T>(std::make_index_sequence<Mid>{}))
            return FieldCount<T, Mid, Hi>();
        else
            return FieldCount<T, Lo, Mid - 1>();
    }
}

template <class T>
struct IsStdArray : std::false_type {};
template <class E, std::size_t N>
struct IsStdArray<std::array<E, N>> : std::true_type {};

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

// A value box (deep-copied record behind a pointer): walked through what it holds.
template <class T>
concept Box = std::is_class_v<T> && requires(T& t) { t.operator->(); };

// A record made of two parts, each a plain aggregate, as its two bases (it names them
// FirstPart and SecondPart): no structured binding reaches its fields, so each part is bound
// in turn.
template <class T>
concept TwoParts = requires {
    typename T::FirstPart;
    typename T::SecondPart;
};

template <class Record, class Fn>
void BindFields(Record& record, Fn&& fn) {
    using R = std::remove_const_t<Record>;
    if constexpr (TwoParts<R>) {
        constexpr bool c = std::is_const_v<Record>;
        using First = std::conditional_t<c, const typename R::FirstPart, typename R::FirstPart>;
        using Second = std::conditional_t<c, const typename R::SecondPart, typename R::SecondPart>;
        BindFields(static_cast<First&>(record), fn);
        BindFields(static_cast<Second&>(record), fn);
    } else {
        constexpr std::size_t kFields = FieldCount<std::remove_const_t<Record>>();
        static_assert(kFields > 0, "a record without fields, or one that is no aggregate");
        if constexpr (false) {
        }
#include "bind_fields.inc"
        else {
            static_assert(kFields == 0, "more fields than bind_fields.inc binds: raise its limit");
        }
    }
}

}  // namespace walk_detail

// Calls leaf(value) for every number, flag and text of `value`, in declaration order, by
// reference (const when `value` is const).
template <class Value, class Leaf>
void WalkFields(Value& value, Leaf& leaf) {
    using namespace walk_detail;
    using T = std::remove_const_t<Value>;
    if constexpr (std::is_arithmetic_v<T>) {
        leaf(value);
    } else if constexpr (std::is_enum_v<T>) {
        const auto underlying = static_cast<std::underlying_type_t<T>>(value);
        leaf(underlying);
    } else if constexpr (std::is_same_v<T, std::string>) {
        leaf(value);
    } else if constexpr (IsStdArray<T>::value) {
        for (auto& e : value) WalkFields(e, leaf);
    } else if constexpr (IsVector<T>::value) {
        const std::size_t n = value.size();
        leaf(n);
        for (auto& e : value) WalkFields(e, leaf);
    } else if constexpr (Box<T>) {
        WalkFields(*value.operator->(), leaf);
    } else {
        static_assert(std::is_aggregate_v<T>, "a field type the walk does not know");
        BindFields(value, [&leaf](auto& field) { WalkFields(field, leaf); });
    }
}

// The bytes of every leaf value of a record: two records hold the same values exactly when
// their fingerprints are equal (padding never enters).
template <class T>
std::string Fingerprint(const T& record) {
    std::string bytes;
    bytes.reserve(1 << 18);
    auto leaf = [&bytes](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::string>) {
            const std::size_t n = v.size();
            bytes.append(reinterpret_cast<const char*>(&n), sizeof n);
            bytes.append(v);
        } else {
            bytes.append(reinterpret_cast<const char*>(&v), sizeof v);
        }
    };
    WalkFields(record, leaf);
    return bytes;
}

// The number of floating-point leaves of a record that hold inf or NaN.
template <class T>
int NonFiniteCount(const T& record) {
    int count = 0;
    auto leaf = [&count](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_floating_point_v<V>) {
            if (!(v - v == 0)) ++count;  // inf - inf and NaN - NaN are NaN
        }
    };
    WalkFields(record, leaf);
    return count;
}

}  // namespace velkona::testing
