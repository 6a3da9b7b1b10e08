// The registry's configuration records by id (kept by its record caches).
namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        public ConfigRecordCaches configs = new ConfigRecordCaches();

        public EmitterPojo_kx GetEmitterConfig(int id) { return configs.GetEmitterConfig(id); }
        public BulletPojo_kx GetBulletConfig(int id) { return configs.GetBulletConfig(id); }
        public DeathPojo_kx GetDeathConfig(int id) { return configs.GetDeathConfig(id); }
        public EffectPojo_kx GetEffectConfig(int id) { return configs.GetEffectConfig(id); }
        public GoodsPojo_kx GetGoodsConfig(int id) { return configs.GetGoodsConfig(id); }
        public PlayerPojo_kx CreatePlayerRecord(int id) { return configs.CreatePlayerRecord(id); }
        public ListEntryConfig CreateListEntryRecord(int id) { return configs.CreateListEntryRecord(id); }
        public string GetCachedRowText(int id, int slot) { return configs.GetCachedRowText(id, slot); }
    }
}
