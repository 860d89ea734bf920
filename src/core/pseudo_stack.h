#pragma once
// A stack that is also an ordinary list: element 0 is the bottom, the last one
// the top. The pane and popup stacks take elements out of the middle and lift
// one to the top by removing and pushing it again.

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

template <class T>
class PseudoStack : public std::vector<T> {
 public:
  using std::vector<T>::vector;

  void Push(T item) { this->push_back(std::move(item)); }

  // The top, or T's default (null for handles) when empty.
  T Peek() const { return this->empty() ? T{} : this->back(); }

  // Removes and returns the top; T's default, nothing removed, when empty.
  T Pop() {
    if (this->empty()) return T{};
    T top = std::move(this->back());
    this->pop_back();
    return top;
  }

  // Removes and returns the element at index (from the bottom); T's default,
  // nothing removed, when index is out of range (negative included).
  T Pop(int index) {
    if (index < 0 || index >= Count()) return T{};
    T item = std::move((*this)[static_cast<size_t>(index)]);
    this->erase(this->begin() + index);
    return item;
  }

  // Removes the topmost element equal to item.
  bool RemoveFromEnd(const T& item) {
    for (auto it = this->rbegin(); it != this->rend(); ++it)
      if (Compare(*it, item)) {
        this->erase(std::next(it).base());
        return true;
      }
    return false;
  }

  static bool Compare(const T& a, const T& b) { return a == b; }

  int Count() const { return static_cast<int>(this->size()); }
  bool Contains(const T& item) const { return std::find(this->begin(), this->end(), item) != this->end(); }
  template <class Predicate>
  int RemoveAll(Predicate predicate) {
    return static_cast<int>(std::erase_if(static_cast<std::vector<T>&>(*this), predicate));
  }
};
