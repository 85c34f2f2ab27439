/*
 * Ties a store's write group to a scope, committing or abandoning it on exit.
 */
#include "platform/services/KeyValueStore.h"

#include <exception>

namespace services {

StoreTransaction::StoreTransaction(KeyValueStore& store)
    : store_(store), exceptionsAtStart_(std::uncaught_exceptions()) {
    store_.beginGroup();
}

StoreTransaction::~StoreTransaction() {
    // Comparing counts, not testing for any exception, lets a transaction created during unwinding
    // still commit.
    if (std::uncaught_exceptions() > exceptionsAtStart_)
        store_.abandonGroup();
    else
        store_.commitGroup();
}

}  // namespace services
