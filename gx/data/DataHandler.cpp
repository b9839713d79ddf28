/*
 * Ties a handler's place in the registry's chain to its lifetime and keeps that place in step with
 * its priority.
 */
#include "gx/data/DataHandler.h"

#include "gx/data/DataRegistry.h"

namespace gx {

DataHandler::DataHandler(int priority) : priority_(priority) {
    insertHandler();
}

DataHandler::~DataHandler() {
    eraseHandler();
}

void DataHandler::insertHandler() {
    detail::DataRegistry::instance().insert(this);
}

void DataHandler::eraseHandler() {
    detail::DataRegistry::instance().erase(this);
}

void DataHandler::setPriority(int priority) {
    // The registry finds a handler by its current priority, so it must leave under the old one
    // before the number changes.
    eraseHandler();
    priority_ = priority;
    insertHandler();
}

}  // namespace gx
