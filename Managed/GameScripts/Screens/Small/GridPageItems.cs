// The script of one page of a paged grid: the pairs shown on it.
using TarnuEngine;

namespace GameScripts.Screens.Small
{
    public class GridPageItems : MonoBehaviour
    {
        [System.NonSerialized] public IdValuePair[] items = new IdValuePair[0];

        public void SetItems(IdValuePair[] pageItems) { items = pageItems; }
    }
}
