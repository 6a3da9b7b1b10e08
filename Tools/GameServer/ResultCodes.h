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
    // A union member's contribution short of a skill level, the draw's stake or the exchange's price.
    kCodeShortContribution = 2112,
    // A gold donation that is no whole number of the union's gold steps.
    kCodeGoldSteps = 3291,
    // A union action the role's position does not allow, or on a member not below it.
    kCodeNotPermitted = 3292,
    kCodeTextTooLong = 3293,
    kCodeNoUnion = 3294,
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
    // A stage's entries bought as often as the privilege allows on the day.
    kCodeStagePurchaseLimit = 9231,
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
