// The copy-guide prefab's view: the title and text of the copy it shows.
namespace GameScripts.GameData.Guides
{
    public class CopyGuideView : TarnuEngine.MonoBehaviour
    {
        public string title;
        public string text;

        public void Fill(string title, string text)
        {
            this.title = title;
            this.text = text;
        }
    }
}
