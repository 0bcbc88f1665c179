// The foods a plate still needs, held so that a reader may keep them past the plate: the
// spoken order of a new plate goes on reading the live list after the plate has been served,
// removed or cleared away with the rail. It reads like a std::vector<FoodID>.
//
//   std::shared_ptr<const std::vector<FoodID>> live = plate.requiredFoods.Share();
//   plate.requiredFoods.push_back(FoodID::TOMATO);   // live->size() follows
//
// Copying a list copies its foods, never the sharing: a plate made from a template gets a
// list of its own.
#pragma once

#include "game/FoodID.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace fs {

class FoodList {
public:
    using Foods = std::vector<FoodID>;
    using value_type = FoodID;
    using iterator = Foods::iterator;
    using const_iterator = Foods::const_iterator;

    FoodList() : foods_(std::make_shared<Foods>()) {}
    FoodList(std::initializer_list<FoodID> foods) : foods_(std::make_shared<Foods>(foods)) {}
    FoodList(const FoodList& o) : foods_(std::make_shared<Foods>(*o.foods_)) {}
    // A vector assigned to itself stays as it was.
    FoodList& operator=(const FoodList& o) { // NOLINT(bugprone-unhandled-self-assignment)
        *foods_ = *o.foods_;
        return *this;
    }
    FoodList& operator=(Foods foods) {
        *foods_ = std::move(foods);
        return *this;
    }
    FoodList& operator=(std::initializer_list<FoodID> foods) {
        *foods_ = foods;
        return *this;
    }

    // The same list, for a reader that may outlive the plate.
    std::shared_ptr<const Foods> Share() const { return foods_; }
    const Foods& foods() const { return *foods_; }
    operator const Foods&() const { return *foods_; }

    std::size_t size() const { return foods_->size(); }
    bool empty() const { return foods_->empty(); }
    FoodID operator[](std::size_t i) const { return (*foods_)[i]; }
    FoodID front() const { return foods_->front(); }
    iterator begin() { return foods_->begin(); }
    iterator end() { return foods_->end(); }
    const_iterator begin() const { return foods_->cbegin(); }
    const_iterator end() const { return foods_->cend(); }
    void push_back(FoodID f) { foods_->push_back(f); }
    iterator erase(const_iterator at) { return foods_->erase(at); }
    void clear() { foods_->clear(); }

    friend bool operator==(const FoodList& a, const Foods& b) { return *a.foods_ == b; }
    friend bool operator==(const FoodList& a, const FoodList& b) { return *a.foods_ == *b.foods_; }

private:
    std::shared_ptr<Foods> foods_; // never null
};

} // namespace fs
