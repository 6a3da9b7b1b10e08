// The accessors of the few state values that other scripts read and write through the registry;
// the values themselves are the registry's state (RegistryState). The two record-memo ids live with
// the record caches.
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public readonly RegistryState state = new RegistryState();

        public int GetAreaIndex() { return state.areaIndex; }
        public int GetAreaCount() { return state.areaCount; }
        public int GetStageExtraValue() { return state.stageExtraValue; }
        public void SetStageExtraValue(int value) { state.stageExtraValue = value; }
        public int GetBattleType() { return state.battleType; }
        public void SetBattleType(int value) { state.battleType = value; }
        public bool GetNoticeShown() { return state.noticeShown; }
        public void SetNoticeShown(bool value) { state.noticeShown = value; }
        public bool GetDialogueClear() { return state.dialogueClear; }
        public void SetDialogueClear(bool value) { state.dialogueClear = value; }
        public int GetRevivePriceBase() { return state.revivePriceBase; }
        public void SetRevivePriceBase(int value) { state.revivePriceBase = value; }
    }
}
