// Removes the flat background of a picture without alpha: pixels close to the corner colour turn clear.
varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;
void main() {
    vec4 c = texture2D(u_texture, v_texCoord);
    vec3 key = texture2D(u_texture, vec2(0.002, 0.002)).rgb;
    float a = smoothstep(0.08, 0.25, distance(c.rgb, key));
    gl_FragColor = vec4(c.rgb * a, a) * v_color;
}
