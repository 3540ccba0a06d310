#pragma once

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <vector>

namespace torvek {

// A list of borrowed objects, none of them null. A sport's own list (of values, pointers or shared pointers, of T or
// of a class derived from it) converts to one, so that an interface needs no template to take it.
template <class T>
class RefList : public std::vector<const T*> {
public:
    RefList() = default;

    RefList(std::initializer_list<std::reference_wrapper<const T>> items) {
        for (const T& item : items) this->push_back(&item);
    }

    template <class Item>
    RefList(const std::vector<Item>& items) {
        this->reserve(items.size());
        for (const Item& item : items) {
            if constexpr (requires { *item; }) {
                if (!item) throw std::invalid_argument("The list holds a missing object");
                this->push_back(&*item);
            } else {
                this->push_back(&item);
            }
        }
    }
};

}  // namespace torvek
