// A growable array whose copies share one buffer until one of them is written:
// the visuals of a vessel show the loaded mesh's vertices and triangles
// without copying them, and a group is copied only when it is first moved.
//
// Reading never copies. Any access that can write (push_back, a non-const
// operator[], begin or end) first makes the buffer this array's own. Only the
// simulation thread touches meshes, so the share count needs no lock.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <vector>

namespace host {

template <typename T>
class SharedArray {
  public:
    using value_type = T;
    using size_type = std::size_t;
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    SharedArray() = default;
    SharedArray(std::initializer_list<T> items) : items_(std::make_shared<std::vector<T>>(items)) {}

    // Reading.
    size_type size() const { return items_ ? items_->size() : 0; }
    bool empty() const { return size() == 0; }
    const T& operator[](size_type i) const { return (*items_)[i]; }
    const T& at(size_type i) const {
        if (i >= size()) throw std::out_of_range("SharedArray::at");
        return (*items_)[i];
    }
    const T* data() const { return items_ ? items_->data() : nullptr; }
    const_iterator begin() const { return Read().begin(); }
    const_iterator end() const { return Read().end(); }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }
    const T& front() const { return Read().front(); }
    const T& back() const { return Read().back(); }

    // Writing: the buffer becomes this array's own first.
    T& operator[](size_type i) { return Own()[i]; }
    T& at(size_type i) { return Own().at(i); }
    T* data() { return Own().data(); }
    iterator begin() { return Own().begin(); }
    iterator end() { return Own().end(); }
    T& front() { return Own().front(); }
    T& back() { return Own().back(); }
    void push_back(const T& item) { Own().push_back(item); }
    template <typename... Args>
    T& emplace_back(Args&&... args) {
        return Own().emplace_back(std::forward<Args>(args)...);
    }
    void reserve(size_type n) { Own().reserve(n); }
    void resize(size_type n) { Own().resize(n); }
    void clear() { items_.reset(); }

    // True while another array shares this one's buffer.
    bool Shared() const { return items_ && items_.use_count() > 1; }
    // True when both arrays show one and the same buffer.
    bool SameBuffer(const SharedArray& other) const { return items_ == other.items_; }
    // Takes other's contents: into this array's own buffer when it has one of
    // the same size (no allocation), else by sharing other's buffer.
    void CopyFrom(const SharedArray& other) {
        if (items_ && !Shared() && other.items_ && items_ != other.items_ &&
            items_->size() == other.items_->size()) {
            std::copy(other.items_->begin(), other.items_->end(), items_->begin());
        } else {
            items_ = other.items_;
        }
    }

    friend bool operator==(const SharedArray& a, const SharedArray& b) {
        return a.items_ == b.items_ || std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    friend bool operator==(const SharedArray& a, const std::vector<T>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

  private:
    const std::vector<T>& Read() const {
        static const std::vector<T> kNone;
        return items_ ? *items_ : kNone;
    }
    std::vector<T>& Own() {
        if (!items_) {
            items_ = std::make_shared<std::vector<T>>();
        } else if (items_.use_count() > 1) {
            items_ = std::make_shared<std::vector<T>>(*items_);
        }
        return *items_;
    }

    std::shared_ptr<std::vector<T>> items_;
};

}  // namespace host
