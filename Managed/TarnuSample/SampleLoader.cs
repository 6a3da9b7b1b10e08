// The boot level's loader, standing in for the game's asset loader: once its level has started it
// hands over to the persistent "Global" controller, whose first return to the sign-in scene starts
// the game state and loads the sign-in level; and it reports each level that a load brings in
// ("Level <index> (<name>) loaded"). Its game object stays across the loads.
using TarnuEngine;

public class SampleLoader : MonoBehaviour
{
    void Start()
    {
        Object.DontDestroyOnLoad(GameObjectGetter());
        GameObject global = GameObject.Find("Global");
        if (global != null)
            global.SendMessage("LoadingFinished");
        else
            Debug.LogErrorMessage("The boot level has no \"Global\" object to hand over to");
    }

    void OnLevelWasLoaded(int level)
    {
        Debug.LogMessage("Level " + level + " (" + Application.loadedLevelName + ") loaded");
    }
}
