#pragma once
// The world registry's saveable records (listObject): one per live item, in activation order.
// Adding and removing are O(1) and allocate nothing once warm: a removed record leaves a hole that
// is squeezed out later, keeping the order.
#include <cstddef>
#include <vector>

class BaseDotElementData;

class ElementRecordList {
public:
    ElementRecordList();
    ElementRecordList(const ElementRecordList&) = delete;
    ElementRecordList& operator=(const ElementRecordList&) = delete;

    void Add(BaseDotElementData* record);
    // By identity; a record that is not listed (already removed) is ignored.
    void Remove(BaseDotElementData* record);
    bool Contains(const BaseDotElementData* record) const;
    std::size_t size() const { return live_; }
    bool empty() const { return live_ == 0; }
    // Drops every record (they stay owned by their items).
    void Clear();

    // Visits the records in activation order. The list must not change during the visit.
    template <class F>
    void ForEach(F&& visit) const {
        for (const BaseDotElementData* r : slots_)
            if (r) visit(*r);
    }
    template <class F>
    void ForEach(F&& visit) {
        for (BaseDotElementData* r : slots_)
            if (r) visit(*r);
    }

private:
    void Compact();

    std::vector<BaseDotElementData*> slots_;
    std::size_t live_ = 0, holes_ = 0;
};
