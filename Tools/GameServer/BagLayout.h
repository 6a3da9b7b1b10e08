#pragma once
// Where items stand, as the client's inventory numbers it: bag << 12 | slot; bag 0 is the main
// bag, bag 2 the gems (the workbench's shelf and the gems' own item actions read them there), bag 4
// the storage, bag 8 what the role wears.

#include <cstdint>

namespace gameserver
{

constexpr int32_t kMainBag = 0;
constexpr int32_t kGemBag = 2;
constexpr int32_t kStorageBag = 4;
constexpr int32_t kEquippedBag = 8;
constexpr int32_t kMainBagSize = 40;
constexpr int32_t kOtherBagSize = 20;
// The worn slots that others see the role wear: the weapon, the armour and the costume.
constexpr int32_t kWeaponSlot = 0;
constexpr int32_t kArmourSlot = 1;
constexpr int32_t kCostumeSlot = 8;
constexpr int32_t kGemType = 507;
constexpr int32_t kSlotBits = 12;
constexpr int32_t kSlotMask = (1 << kSlotBits) - 1;

constexpr int32_t BagPosition(int32_t bag, int32_t slot) { return (bag << kSlotBits) + slot; }
constexpr int32_t BagOf(int32_t position) { return position >> kSlotBits; }
constexpr int32_t SlotOf(int32_t position) { return position & kSlotMask; }
// The bag that items of a type go into when the role gets them.
constexpr int32_t HomeBagOf(int32_t type) { return type == kGemType ? kGemBag : kMainBag; }
constexpr int32_t BagSize(int32_t bag) { return bag == kMainBag ? kMainBagSize : kOtherBagSize; }

} // namespace gameserver
