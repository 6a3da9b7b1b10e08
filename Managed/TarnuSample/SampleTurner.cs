// The sample cube's script: it turns the cube by the frame count (tilted towards the camera so
// three faces show) and captures the screen on frames 30 and 38.
using TarnuEngine;

public class SampleTurner : MonoBehaviour
{
    void Update()
    {
        int frame = Time.frameCount;
        TransformGetter().EulerAnglesSetter(new Vector3(25f, 30f + 4f * frame, 0f));
        if (frame == 30 || frame == 38)
            Application.CaptureScreenshot("sample-" + frame + ".png");
    }
}
