// The sample level's moving script: each frame it steps its transform half a unit along world x
// and logs where the transform now is.
using System.Globalization;
using TarnuEngine;

public class SampleMover : MonoBehaviour
{
    void Update()
    {
        Transform t = TransformGetter();
        t.TranslateBy(0.5f, 0f, 0f, Transform.WorldSpace);
        Vector3 p = t.PositionGetter();
        Debug.LogMessage(string.Format(CultureInfo.InvariantCulture, "SampleMover at ({0:F1}, {1:F1}, {2:F1})", p.x, p.y, p.z));
    }
}
