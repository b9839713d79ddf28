#pragma once
// The process's chain of data handlers, by ascending priority, and the
// dispatch of writes, reads and removals along it. Library-private: the
// application goes through gx::get / gx::set and DataHandler.
//
// Changing the chain while a dispatch runs (or dispatching while it is being
// changed) is a programming error that is only reported: the dispatch walks a
// snapshot and skips any handler that has left the chain meanwhile, so the
// error cannot turn into a call on a destroyed handler.
#include <map>
#include <string>
#include <unordered_set>
#include <vector>

namespace gx {
class DataHandler;
}

namespace gx::detail {

class DataRegistry {
public:
    static DataRegistry& instance();

    void insert(DataHandler* handler);
    void erase(DataHandler* handler);

    void set(unsigned id, const std::string& key, const std::string& value);
    bool get(unsigned id, const std::string& key, std::string& value);
    void remove(unsigned id, const std::string& key);

private:
    class DispatchScope;
    class ModificationScope;

    std::vector<DataHandler*> snapshot() const;
    bool contains(DataHandler* handler) const;

    std::map<int, std::unordered_set<DataHandler*>> handlers_;
    int dispatchDepth_ = 0;
    int modificationDepth_ = 0;
};

void set0(unsigned id, const std::string& key, const std::string& value);
bool get0(unsigned id, const std::string& key, std::string& value);
void remove0(unsigned id, const std::string& key);

}  // namespace gx::detail
