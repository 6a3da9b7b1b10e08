// One row of the board table, with the number the server sets for it.
using GameScripts.Tables;
using C = GameScripts.Tables.ExlColumnIndex037;

namespace GameScripts.GameData
{
    public class ItemBoardRecord : ExlRecord
    {
        public int serverValue;

        public int ServerValue { get { return serverValue; } set { serverValue = value; } }

        public bool Load(int id)
        {
            serverValue = 0;
            ExlTable table = ExlTableSet.ConfigTable037;
            if (table == null)
                return false;
            return Load(id, table);
        }

        public int GetId() { return (int)GetCell(C.id); }
        public string GetTitle() { return (string)GetCell(C.boardTitle); }
        public string GetText() { return (string)GetCell(C.boardText); }
        public string GetIcon() { return (string)GetCell(C.boardIcon); }
        public int GetValue() { return (int)GetCell(C.boardValue); }
    }
}
