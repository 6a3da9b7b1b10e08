#include "Tools/GameServer/WorldTraining.h"

#include "Tools/GameServer/Database.h"
#include "Tools/GameServer/NumberMessage.h"
#include "Tools/GameServer/ResultCodes.h"
#include "Tools/GameServer/RoleBag.h"
#include "Tools/GameServer/Session.h"
#include "socket_struct.pb.h"

namespace gameserver
{

using namespace socket_struct;

namespace
{

constexpr int32_t kPointsGained = 0;
constexpr int32_t kStageReached = 1;

} // namespace

WorldTraining::WorldTraining(WorldContext& context) : WorldFamily(context)
{
    Offer<RoleTraining>(*this);
    Answer(12701, nullptr, Needs::kRole, [this](Request& r) { SendTraining(r.session); });
    Answer(12702, nullptr, Needs::kRole, &WorldTraining::OnTrainingConfirm);
}

bool WorldTraining::LoadTraining(Session& session, TrainingRecord& training)
{
    bool stored = false;
    if (!m_Store.LoadTraining(session.roleId, training, stored))
    {
        m_Replies.Refuse(session, kCodeNotAvailable, "the training of the role " + std::to_string(session.roleId) + " cannot be read");
        return false;
    }
    if (!stored)
        training = TrainingRecord{0, m_Tables.Training().FirstStage(), 0};
    return true;
}

void WorldTraining::SendTraining(Session& to)
{
    TrainingRecord training;
    if (!LoadTraining(to, training))
        return;
    SocketStruct117 state;
    state.set_field1(training.flag);
    state.set_field2(training.stage);
    state.set_field3(training.points);
    state.set_field4(static_cast<int32_t>(to.roleId));
    m_Replies.Send(to, 12701, state);
}

bool WorldTraining::IsTrainingCost(int64_t role, int32_t item)
{
    bool stored = false;
    TrainingRecord training;
    if (!m_Store.LoadTraining(role, training, stored))
        return false;
    const TrainingStage* stage = m_Tables.Training().Stage(stored ? training.stage : m_Tables.Training().FirstStage());
    return stage && stage->costItem == item;
}

void WorldTraining::Train(Request& r)
{
    TrainingRecord training;
    if (!LoadTraining(r.session, training))
        return;
    const TrainingStage* stage = m_Tables.Training().Stage(training.stage);
    if (!stage || !m_Tables.Training().Stage(training.stage + 1))
        return m_Replies.Refuse(r.session, kCodeNotAvailable, "the role's training is at its last stage " + std::to_string(training.stage));
    Transaction transaction(m_Db);
    std::vector<ItemChange> changes;
    if (!Use<RoleBag>().TakeItems(r.session.roleId, stage->costItem, stage->costAmount, changes))
        return m_Replies.Refuse(r.session, kCodeMaterialsMissing, "a training of the stage " + std::to_string(stage->id) + " costs " +
                                                             std::to_string(stage->costAmount) + " of the item " +
                                                             std::to_string(stage->costItem));
    training.points += stage->pointsPerTraining;
    if (!m_Store.SaveTraining(r.session.roleId, training) || !transaction.Commit())
        return m_Replies.Refuse(r.session, kCodeNotAvailable, "the training cannot be stored");
    Use<RoleBag>().SendItemChanges(r.session, changes);
    m_Replies.Send(r.session, 12703, NumberMessage(kPointsGained));
}

void WorldTraining::OnTrainingConfirm(Request& r)
{
    TrainingRecord training;
    if (!Use<RoleTraining>().LoadTraining(r.session, training))
        return;
    const TrainingStage* stage = m_Tables.Training().Stage(training.stage);
    if (!stage || training.points < stage->requiredPoints || !m_Tables.Training().Stage(training.stage + 1))
        return Use<RoleTraining>().SendTraining(r.session);
    Transaction transaction(m_Db);
    training = TrainingRecord{1, training.stage + 1, 0};
    if (!m_Store.SaveTraining(r.session.roleId, training) || !transaction.Commit())
        return Refuse(r.session, kCodeNotAvailable, "the training cannot be stored");
    Send(r.session, 12702, NumberMessage(kStageReached));
}

} // namespace gameserver
