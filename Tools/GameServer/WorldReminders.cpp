// The reminders the client leaves with the device for while the game is not running (10125): the
// moment the role's energy is full again, as a delay of hours and minutes, told with the energy
// whenever it changes; withdrawn (no days) while the energy is full.
#include "Tools/GameServer/WorldEnergy.h"

#include "Tools/GameServer/Session.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{

constexpr int32_t kDelayReminder = 2;
constexpr int32_t kScheduled = 1;
constexpr int32_t kWithdrawn = 0;

} // namespace

void WorldEnergy::SendReminders(Session& to, const EnergyRecord& energy, int64_t cap, int64_t now)
{
    SocketStruct208 reminders;
    SocketStruct175* full = reminders.add_field1();
    full->set_field1(kDelayReminder);
    full->set_field4("Your energy is full again.");
    int64_t seconds = energy.since + (cap - energy.amount) * m_Settings.energySeconds - now;
    if (energy.amount >= cap || seconds <= 0)
    {
        full->set_field2("0:0");
        full->set_field3(kWithdrawn);
    }
    else
    {
        int64_t minutes = (seconds + 59) / 60;
        full->set_field2(std::to_string(minutes / 60) + ":" + std::to_string(minutes % 60));
        full->set_field3(kScheduled);
    }
    m_Replies.Send(to, 10125, reminders);
}

} // namespace gameserver
