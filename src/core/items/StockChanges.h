#pragma once

// The one way to say that what the stock is computed from (items, opening
// stock, documents) has changed. Every connection's computed stock becomes
// stale; the next stock check computes it again (see StoreChk).
namespace StockChanges {

void post();

} // namespace StockChanges
