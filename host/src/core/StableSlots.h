// Numbers side by side that stay where they are while more are added: the
// first few inside the owner itself, the rest in blocks of a fixed count on
// the heap. A reference to one stays good for the owner's life, and the
// numbers of one owner lie together, where a step reads them all.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace host {

class StableSlots {
  public:
    StableSlots() = default;
    StableSlots(const StableSlots&) = delete;  // references point into it
    StableSlots& operator=(const StableSlots&) = delete;

    double& Add(double value) {
        const size_t i = size_++;
        if (i >= kInline && (i - kInline) % kBlock == 0)
            blocks_.push_back(std::make_unique<double[]>(kBlock));
        double& slot = (*this)[i];
        slot = value;
        return slot;
    }
    size_t size() const { return size_; }
    double& operator[](size_t i) {
        return i < kInline ? inline_[i] : blocks_[(i - kInline) / kBlock][(i - kInline) % kBlock];
    }
    double operator[](size_t i) const { return const_cast<StableSlots&>(*this)[i]; }

  private:
    static constexpr size_t kInline = 32;  // a helicopter has 25 thrusters and 13 animations
    static constexpr size_t kBlock = 64;
    double inline_[kInline] = {};
    std::vector<std::unique_ptr<double[]>> blocks_;
    size_t size_ = 0;
};

}  // namespace host
