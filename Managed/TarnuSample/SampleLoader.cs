// The boot level's loader, as a game's boot script is: from its first frame it loads the build's
// second level in the background, and it reports each level that a load brings in
// ("Level <index> (<name>) loaded"). Its game object stays across the loads.
using TarnuEngine;

public class SampleLoader : MonoBehaviour
{
    void Start()
    {
        Object.DontDestroyOnLoad(GameObjectGetter());
        if (Application.levelCount > 1)
            Application.LoadLevelAsyncByIndex(1);
    }

    void OnLevelWasLoaded(int level)
    {
        Debug.LogMessage("Level " + level + " (" + Application.loadedLevelName + ") loaded");
    }
}
