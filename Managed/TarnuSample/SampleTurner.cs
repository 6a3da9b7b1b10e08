// The sample cube's script: it turns the cube by the frame count (tilted towards the camera so
// three faces show).
using TarnuEngine;

public class SampleTurner : MonoBehaviour
{
    void Update()
    {
        int frame = Time.frameCount;
        TransformGetter().EulerAnglesSetter(new Vector3(25f, 30f + 4f * frame, 0f));
    }
}
