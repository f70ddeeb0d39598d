#pragma once
// Records behind Int handles: handle n is entry n, 0 stays empty so that it means none, and a
// released entry is reused by the next record added.
#include <optional>
#include <utility>
#include <vector>

template <typename Record>
class HandleTable {
  public:
    int add(Record record) {
        for (std::size_t i = 1; i < records_.size(); ++i) {
            if (!records_[i]) {
                records_[i] = std::move(record);
                return static_cast<int>(i);
            }
        }
        records_.push_back(std::move(record));
        return static_cast<int>(records_.size() - 1);
    }

    Record* find(int handle) {
        if (handle <= 0 || handle >= static_cast<int>(records_.size())) return nullptr;
        auto& entry = records_[static_cast<std::size_t>(handle)];
        return entry ? &*entry : nullptr;
    }

    void release(int handle) {
        if (find(handle) != nullptr) records_[static_cast<std::size_t>(handle)].reset();
    }

    template <typename Visit>
    void forEach(Visit visit) {
        for (auto& entry : records_) {
            if (entry) visit(*entry);
        }
    }

    void clear() { records_.assign(1, std::nullopt); }
    int inUse() const {
        int count = 0;
        for (const auto& entry : records_)
            count += entry ? 1 : 0;
        return count;
    }
    int size() const { return static_cast<int>(records_.size()); }

  private:
    std::vector<std::optional<Record>> records_{std::nullopt};
};
