// The battle registry's configuration records by id. Emitter, bullet, death, effect and goods records are
// cached for the scene's life and shared by every caller, who must not change them; player and
// list-entry records are made fresh per request for the caller to change. An id without a row
// never leaves an entry, so a later request reads the table again. Kept apart from the registry's
// component so that it runs without the engine.
using System;
using System.Collections.Generic;
using System.Globalization;
using GameScripts.Tables;

namespace GameScripts.Battle
{
    public class ConfigRecordCaches
    {
        public Dictionary<int, EmitterPojo_kx> emitterConfigs;
        public Dictionary<int, BulletPojo_kx> bulletConfigs;
        public Dictionary<int, DeathPojo_kx> deathConfigs;
        public Dictionary<int, EffectPojo_kx> effectConfigs;
        public Dictionary<int, GoodsPojo_kx> goodsConfigs;
        public string cachedText0 = "";
        public string cachedText1 = "";
        public int cachedTextId0;
        public int cachedTextId1;

        // The tables the records come from.
        public BattleTableSet tables = BattleTableSet.Instance;

        public EmitterPojo_kx GetEmitterConfig(int id) { return CachedRecord(ref emitterConfigs, id, tables.Emitters, true); }

        public BulletPojo_kx GetBulletConfig(int id) { return CachedRecord(ref bulletConfigs, id, tables.Bullets, true); }

        public DeathPojo_kx GetDeathConfig(int id) { return CachedRecord(ref deathConfigs, id, tables.Deaths, true); }

        // The goods cache is made only once a row was found.
        public GoodsPojo_kx GetGoodsConfig(int id) { return CachedRecord(ref goodsConfigs, id, tables.Goods, false); }

        // Any id goes to the table; the record is kept under its own id, so a row carrying another
        // id is read again on the next request.
        public EffectPojo_kx GetEffectConfig(int id)
        {
            EffectPojo_kx record;
            if (effectConfigs != null && effectConfigs.TryGetValue(id, out record))
                return record;
            if (effectConfigs == null)
                effectConfigs = new Dictionary<int, EffectPojo_kx>();
            record = Filled<EffectPojo_kx>(tables.Effects, id);
            if (record != null)
                effectConfigs[record.id] = record;
            return record;
        }

        public PlayerPojo_kx CreatePlayerRecord(int id) { return id > 0 ? Filled<PlayerPojo_kx>(tables.Players, id) : null; }

        public ListEntryConfig CreateListEntryRecord(int id) { return id > 0 ? Filled<ListEntryConfig>(tables.ListEntries, id) : null; }

        // The appearance name of an id, remembered per slot (slot 0 in the first memo, any other
        // slot in the second); null for an id of 0 or less, a missing row or an empty name.
        public string GetCachedRowText(int id, int slot)
        {
            if (id <= 0)
                return null;
            if (slot == 0 && cachedTextId0 == id && !string.IsNullOrEmpty(cachedText0))
                return cachedText0;
            if (slot == 1 && cachedTextId1 == id && !string.IsNullOrEmpty(cachedText1))
                return cachedText1;
            string text = AppearanceName(tables, id);
            if (text == null)
                return null;
            if (slot == 0)
            {
                cachedText0 = text;
                cachedTextId0 = id;
            }
            else
            {
                cachedText1 = text;
                cachedTextId1 = id;
            }
            return text;
        }

        // The name cell of the id's row in the appearance-name table; null without a row or cell.
        public static string AppearanceName(BattleTableSet tables, int id)
        {
            ExlTable table = tables.AppearanceNames;
            int column;
            if (id <= 0 || table == null || !table.TryGetColumnIndex(BattleTableSet.AppearanceNameColumn, out column))
                return null;
            ExlRow_kx row = table.GetRow(id);
            object cell = row != null ? row.GetCell(column) : null;
            return cell != null ? Convert.ToString(cell, CultureInfo.InvariantCulture) : null;
        }

        static T CachedRecord<T>(ref Dictionary<int, T> cache, int id, ExlTable table, bool makeCacheFirst) where T : PojoBase, new()
        {
            if (id <= 0)
                return null;
            T record;
            if (cache != null && cache.TryGetValue(id, out record))
                return record;
            if (makeCacheFirst && cache == null)
                cache = new Dictionary<int, T>();
            record = Filled<T>(table, id);
            if (record == null)
                return null;
            if (cache == null)
                cache = new Dictionary<int, T>();
            cache[id] = record;
            return record;
        }

        // A new record filled from the id's row; null for a missing table or row, or a row whose
        // cells do not convert (logged).
        public static T Filled<T>(ExlTable table, int id) where T : PojoBase, new()
        {
            ExlRow_kx row = table != null ? table.GetRow(id) : null;
            if (row == null)
                return null;
            var record = new T();
            Exception error = PojoBase.FillRecordFromRow(record, table, row);
            if (error == null)
                return record;
            ExlTableLog.Warning(typeof(T).Name + " row " + id + " is not read: " + error.Message);
            return null;
        }
    }
}
