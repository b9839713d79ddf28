/*
 * Passes each write, read or removal along the registered handlers in ascending priority. The free
 * functions forward to the one registry, which copies the chain into a snapshot and calls the
 * handlers from that, checking before each call that the handler is still registered. Two depth
 * counters, raised and lowered by scope objects, expose a chain change during a dispatch and a
 * dispatch during a change. The registry stores bare pointers and owns no handler.
 */
#include "gx/data/DataRegistry.h"

#include "gx/data/DataHandler.h"
#include "platform/core/base/Log.h"

namespace gx::detail {

// Counts a dispatch for its whole duration, also when a callback throws.
class DataRegistry::DispatchScope {
public:
    explicit DispatchScope(DataRegistry& registry) : registry_(registry) {
        // Only a running modification is objected to: a callback may itself read or write a value,
        // which nests dispatches and is why this is a depth and not a flag.
        STAGE_ASSERT(registry_.modificationDepth_ == 0);
        ++registry_.dispatchDepth_;
    }
    ~DispatchScope() { --registry_.dispatchDepth_; }

private:
    DataRegistry& registry_;
};

// The counterpart for changes to the chain; it must be in place before handlers_ is touched.
class DataRegistry::ModificationScope {
public:
    explicit ModificationScope(DataRegistry& registry) : registry_(registry) {
        STAGE_ASSERT(registry_.dispatchDepth_ == 0);
        ++registry_.modificationDepth_;
    }
    ~ModificationScope() { --registry_.modificationDepth_; }

private:
    DataRegistry& registry_;
};

DataRegistry& DataRegistry::instance() {
    // Handlers owned by other process-wide objects leave it while the
    // process exits, in any order: the registry itself is never destroyed.
    static DataRegistry& registry = *new DataRegistry;
    return registry;
}

void DataRegistry::insert(DataHandler* handler) {
    ModificationScope scope(*this);
    // Inserting a handler that is already in the chain at this priority changes nothing and trips
    // the assertion.
    const bool inserted = handlers_[handler->getPriority()].insert(handler).second;
    STAGE_ASSERT(inserted);
}

void DataRegistry::erase(DataHandler* handler) {
    ModificationScope scope(*this);
    auto found = handlers_.find(handler->getPriority());
    // Erasing an absent handler is harmless, so one taken out by eraseHandler() can still be
    // destroyed, which erases it again.
    if (found == handlers_.end())
        return;
    found->second.erase(handler);
    // Empty sets are dropped so that priorities no longer in use do not collect in the map.
    if (found->second.empty())
        handlers_.erase(found);
}

std::vector<DataHandler*> DataRegistry::snapshot() const {
    std::vector<DataHandler*> all;
    // The map gives ascending priority; among handlers of equal priority the order is unspecified,
    // since they sit in an unordered set.
    for (const auto& [priority, set] : handlers_)
        all.insert(all.end(), set.begin(), set.end());
    return all;
}

// By address only: the handler may have been destroyed since the snapshot.
bool DataRegistry::contains(DataHandler* handler) const {
    for (const auto& [priority, set] : handlers_) {
        if (set.count(handler) != 0)
            return true;
    }
    return false;
}

void DataRegistry::set(unsigned id, const std::string& key, const std::string& value) {
    DispatchScope scope(*this);
    // A handler added by a callback is not in this snapshot and first hears the next write.
    for (DataHandler* handler : snapshot()) {
        if (contains(handler) && handler->getSetter())
            handler->getSetter()(id, key, value);
    }
}

bool DataRegistry::get(unsigned id, const std::string& key, std::string& value) {
    DispatchScope scope(*this);
    for (DataHandler* handler : snapshot()) {
        // The first getter to return true ends the search; one that returns false passes the
        // question on to the next handler.
        if (contains(handler) && handler->getGetter() && handler->getGetter()(id, key, value))
            return true;
    }
    return false;
}

void DataRegistry::remove(unsigned id, const std::string& key) {
    DispatchScope scope(*this);
    for (DataHandler* handler : snapshot()) {
        // Unlike a read, a removal does not stop early: each handler with a remover is told.
        if (contains(handler) && handler->getRemover())
            handler->getRemover()(id, key);
    }
}

void set0(unsigned id, const std::string& key, const std::string& value) {
    DataRegistry::instance().set(id, key, value);
}

bool get0(unsigned id, const std::string& key, std::string& value) {
    return DataRegistry::instance().get(id, key, value);
}

void remove0(unsigned id, const std::string& key) {
    DataRegistry::instance().remove(id, key);
}

}  // namespace gx::detail
