// The sample level's script: says when it starts and logs its first updates.
using TarnuEngine;

public class SampleGreeter : MonoBehaviour
{
    int updates;

    void Start() { Debug.LogMessage("SampleGreeter started on " + name); }

    void Update()
    {
        if (++updates <= 3)
            Debug.LogMessage("SampleGreeter update " + updates);
    }
}
