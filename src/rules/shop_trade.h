// Shop prices, buying and selling, and stealing from the open shop.
#pragma once

#include <cstdint>

// The price of an item of BasePrice in the open shop for the active member, buying (Buying
// non-zero) or selling; also kept as TradePrice.
int32_t ShopPrice(int16_t BasePrice, int16_t Buying);
// Buys the selected stock row into the active member's backpack, or sells the selected backpack
// slot into the stock, for TradePrice.
void ShopTransferItem();
// The active member's attempt to steal the selected stock row; a failure is fined and ends the visit.
void TryStealFromShop();
