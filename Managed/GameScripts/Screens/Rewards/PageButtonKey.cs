// The key of a level reward book's page button: "prev" or "next".
using TarnuEngine;

namespace GameScripts.Screens.Rewards
{
    public class PageButtonKey : MonoBehaviour
    {
        public const string Previous = "prev";
        public const string Next = "next";

        public string key;
    }
}
