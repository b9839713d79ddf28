#pragma once
// One participant in the chain that every persisted value passes through.
// The data layer stores nothing itself: a write is handed to every handler's
// setter in ascending priority, a read asks the getters in the same order
// until one answers. The application's store sits at priority 0; objects that
// follow a setting register at LowestPriority with a setter only, so they
// hear about a write after it has been stored.
//
// A handler is in the chain from construction to destruction; whoever
// creates it owns it. Handlers must not be created or destroyed from inside a
// callback (that is reported as a diagnostic).
#include <functional>
#include <limits>
#include <string>

namespace gx {

class DataHandler {
public:
    using Setter =
        std::function<void(unsigned id, const std::string& key, const std::string& value)>;
    using Getter = std::function<bool(unsigned id, const std::string& key, std::string& value)>;
    using Remover = std::function<void(unsigned id, const std::string& key)>;

    static constexpr int LowestPriority = std::numeric_limits<int>::max();

    explicit DataHandler(int priority);
    ~DataHandler();
    DataHandler(const DataHandler&) = delete;
    DataHandler& operator=(const DataHandler&) = delete;

    void insertHandler();
    void eraseHandler();
    void setPriority(int priority);
    int getPriority() const { return priority_; }

    void setCallback(Setter setter) { setter_ = std::move(setter); }
    void setCallback(Getter getter) { getter_ = std::move(getter); }
    void setCallback(Remover remover) { remover_ = std::move(remover); }
    const Setter& getSetter() const { return setter_; }
    const Getter& getGetter() const { return getter_; }
    const Remover& getRemover() const { return remover_; }

private:
    int priority_;
    Setter setter_;
    Getter getter_;
    Remover remover_;
};

}  // namespace gx
