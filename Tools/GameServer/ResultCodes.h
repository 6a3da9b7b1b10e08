#pragma once
// The result codes the server sends in 10106 when it refuses a request: each is a row of the
// message table, whose text the client shows.

#include <cstdint>

namespace gameserver
{

enum ResultCode : int32_t
{
    kCodeItemNotOwned = 105,
    kCodeSessionExpired = 32800,
    kCodeLevelTooLow = 1100,
    kCodeMaterialsMissing = 1104,
    kCodeNotUsable = 1105,
    kCodeShortGold = 1102,
    kCodeBagFull = 2105,
    kCodeShortDiamonds = 2106,
    kCodeShortHonour = 2111,
    kCodeShortContribution = 2112,
    kCodeSoldOut = 2107,
    kCodeDailyLimit = 2108,
    kCodeNameEmpty = 7007,
    kCodeNameIdeographLength = 7008,
    kCodeNameLatinLength = 7009,
    kCodeNameCharacters = 7010,
    kCodeNameTaken = 7011,
    kCodeWrongPassword = 9406,
    kCodeAccountLocked = 9407,
    kCodeNotAvailable = 9553,
    kCodeTryLater = 9408,  // "The server is busy. Please try again later." (321 is the quit question)
    // The forced leave: the client tells it and leads back to the start instead of reconnecting.
    kCodeSignedInElsewhere = -100002,
    kCodeStageLocked = 2201,
    kCodeNoEntriesLeft = 2202,
    kCodeResultRefused = 2203,
    kCodeRoomFull = 2204,
    kCodeRoomGone = 2205,
    kCodeNotRoomLeader = 2206,
    kCodeStageLevel = 2207,
    kCodeNotAllReady = 2208,
    kCodeShortEnergy = 2209,
    // A quick join found no room waiting for members: unlike a room gone, there was none to join.
    kCodeNoRoomWaiting = 2210,
    kCodeSlotRefused = 32200,
    kCodeStorageComplete = 32201,
    kCodeGemBagComplete = 33350,
    kCodeNoStorageReward = 33400,
    kCodeNoSuchGiftCode = 33410,
    kCodeGiftCodeRedeemed = 33411,
    // The growth board's refusals, told by the board's own texts.
    kCodeGrowthLocked = 9126,
    kCodeGrowthNoStock = 9177,
    kCodeGrowthStockFull = 9178,
    kCodeGrowthBusy = 9184,
    kCodeGrowthLimit = 9230,
};

} // namespace gameserver
