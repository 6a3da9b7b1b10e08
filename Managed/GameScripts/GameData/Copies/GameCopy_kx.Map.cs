// The copy's map and entry figures: its shown name, portrait, grade (the best result, 3 the top
// grade), difficulty flag (its type: 1 a first-difficulty copy), predecessor (-1 none, 1000 the
// first special copy), required level and kind, all from its copy-table row.
namespace GameScripts.GameData.Copies
{
    public partial class GameCopy_kx
    {
        public const int TopGrade = 3;

        public string GetName() { return textC ?? ""; }
        public string GetPortraitName() { return CopyTable.TextByName(id, CopyTable.PortraitColumn); }
        public int GetGrade() { return bestResult; }
        public int GetDifficultyFlag() { return copyType; }
        public int GetPredecessorId() { return CopyTable.IntByName(id, CopyTable.PredecessorColumn, -1); }
        public int GetRequiredLevel() { return CopyTable.IntByName(id, CopyTable.LevelColumn, 0); }

        // The copy's drop item ids, -1 after the last.
        public int GetDropId(int position) { return values != null && position >= 0 && position < values.Length ? values[position] : -1; }
    }
}
