// The boot level's loader: it reports each level that a load brings in ("Level <index> (<name>)
// loaded"). Its game object stays across the loads. The persistent "Global" controller loads the
// sign-in level itself once its resource check hands over, and complains here when it is missing.
using TarnuEngine;

public class SampleLoader : MonoBehaviour
{
    void Start()
    {
        Object.DontDestroyOnLoad(GameObjectGetter());
        if (GameObject.Find("Global") == null)
            Debug.LogErrorMessage("The boot level has no \"Global\" object to hand over to");
    }

    void OnLevelWasLoaded(int level)
    {
        Debug.LogMessage("Level " + level + " (" + Application.loadedLevelName + ") loaded");
    }
}
