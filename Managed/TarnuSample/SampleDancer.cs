// The sample level's animated script: after each frame's animation it logs where the level's
// clip has put its transform.
using System.Globalization;
using TarnuEngine;

public class SampleDancer : MonoBehaviour
{
    void LateUpdate()
    {
        Vector3 p = TransformGetter().LocalPositionGetter();
        Debug.LogMessage(string.Format(CultureInfo.InvariantCulture, "SampleDancer at ({0:F2}, {1:F2}, {2:F2})", p.x, p.y, p.z));
    }
}
