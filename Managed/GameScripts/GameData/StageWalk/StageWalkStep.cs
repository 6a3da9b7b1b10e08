// One step of a stage walk: the text of its board label and the five texts of its description.
namespace GameScripts.GameData.StageWalk
{
    public class StageWalkStep
    {
        public string text = "";
        public string[] details = { "", "", "", "", "" };
    }
}
