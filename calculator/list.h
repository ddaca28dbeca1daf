#pragma once

#include <initializer_list>
#include <span>

namespace kvr {

/// A parameter that takes a named array as well as a list in braces. Never store one: it owns nothing.
template <class Element>
class List : public std::span<const Element> {
public:
    using std::span<const Element>::span;
    constexpr List(std::initializer_list<Element> elements) : std::span<const Element>(elements) {}
};

}  // namespace kvr
